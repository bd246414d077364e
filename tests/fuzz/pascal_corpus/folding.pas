program k2;
var n: integer; a: array[1..3] of integer; i: integer; c: char;
function f(x: integer): integer;
begin
  write('[f', x, ']');
  n := n + 1;
  f := x
end;
begin
  i := 5;
  writeln(f(6) and 0);
  writeln(f(7) mod 1);
  writeln(0 * f(8));
  writeln(0 and f(9));
  writeln((f(10) > 0) or true);
  writeln(ord(c) < 256);
  writeln(odd(a[i] * 0), abs(a[i]) * 0, ord(upcase(c)) * 0);
  writeln(random(5) * 0);
  writeln(length('abc' + chr(a[i])) * 0);
end.
