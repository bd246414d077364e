{ Comparisons that the operand's range decides are folded by Free Pascal, and the operand is never computed: an int64 expression against int64's ends, length against a byte's. }
var k: int64; z: integer; s: string;
begin
  k := 9223372036854775807; z := 7; s := 'ab';
  writeln(k + 1 > 9223372036854775807, ' ', k * k >= -9223372036854775807-1);
  writeln((-99) = length(s), length(s) < 256, length(s) <= 255, 300 > length(s));
  writeln(z * 400000000 > 9223372036854775807, ' ', (k + 1 > 0) and (-1 = length(s)));
end.
