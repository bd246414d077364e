{ The standard functions of reals: sqrt, sqr, abs, trunc, round (halves to even), int, frac,
  pi, sin, cos, arctan, exp and ln, of variables, integers and constants (which Free Pascal
  folds into extended numbers). }
program reals_functions;
var x, y: real;
  i, k: integer;
  n: int64;
begin
  x := 2;
  i := 2;
  writeln(sqrt(x), ' ', sqrt(i), ' ', sqrt(2), ' ', sqrt(x + pi));
  writeln(sqr(x), ' ', sqr(1.5), ' ', sqr(i * 1.5), ' ', abs(-x), ' ', abs(-2.5), ' ', abs(i));
  writeln(pi);
  for k := -6 to 6 do
  begin
    y := k / 2 + 0.25 * (k mod 2);
    writeln(y:6:2, trunc(y):4, round(y):4, round(k / 2):4, int(y):8:2, frac(y):8:2);
  end;
  writeln(round(2.5), ' ', round(3.5), ' ', round(-2.5), ' ', round(-3.5), ' ', trunc(-2.7));
  x := 1234.5678;
  writeln(int(x), ' ', frac(x));
  writeln(sin(x), ' ', cos(x), ' ', arctan(x));
  writeln(sin(1.0), ' ', cos(1.0), ' ', arctan(1.0), ' ', ln(2.0));
  writeln(sin(i), ' ', ln(i), ' ', arctan(i));
  writeln(exp(x / 1000):0:12, ' ', exp(1):0:15, ' ', exp(-x):0:3, ' ', ln(x):0:15);
  writeln(4 * arctan(1) = pi, ' ', sqr(sin(x)) + sqr(cos(x)));
  n := trunc(1e18);
  writeln(n, ' ', round(1e18 + 0.5), ' ', trunc(-9.2e18));
  x := 1e30;
  writeln(sin(x), ' ', cos(x));
  y := 0;
  for k := 1 to 10 do
    y := y + sqrt(k);
  writeln(y:0:6, ' ', y);
end.
