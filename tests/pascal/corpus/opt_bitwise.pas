{ optional: and, or, xor and not on integers work bit by bit; xor on booleans; ord. }
program opt_bitwise;
var a, b: integer;
  p, q: boolean;
begin
  a := 12; b := 10;
  writeln(a and b, ' ', a or b, ' ', a xor b, ' ', not a);
  writeln(-1 and 255, ' ', not 0, ' ', (a and 1) = 0);
  a := -2147483647 - 1;
  writeln(not a, ' ', a xor -1, ' ', a or 1);
  p := true; q := false;
  writeln(p xor q, ' ', p xor p, ' ', ord(p), ' ', ord(q), ' ', ord(7));
  writeln(+a, ' ', -(+b));
  b := not b and 15;
  writeln(b);
end.
