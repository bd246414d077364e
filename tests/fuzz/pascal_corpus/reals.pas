program reals;
var x, y: real; d: double; n: integer; a: array[1..3] of real;
begin
  x := 1 / 3; y := -2.5e-3; d := 1e300; n := 7;
  a[1] := n; a[2] := x * y - 0.1; a[3] := sqrt(abs(y)) + sqr(x) + pi;
  writeln(x, y:12, d:0:2, a[2]:8:3, 1.5, 0.1, sin(x), cos(y), arctan(n), exp(1), ln(2));
  writeln(trunc(x * 10), round(2.5), int(y), frac(x));
  if (x < y) or (n >= 7.0) then d := d * d;
  read(x); readln(y, n);
end.
