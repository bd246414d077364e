{ Real arithmetic: real and double, /, integers mixed in, comparisons, and write of each
  result as Free Pascal writes it: the static type (double, or a constant kept in a single or
  an extended) decides the digits and the exponent's width. }
program reals_arith;
var x, y: real;
  d: double;
  i: integer;
  big: int64;
begin
  i := 7;
  x := i / 2;
  y := 1 / 3;
  d := x * y - 0.25;
  writeln(x, ' ', y, ' ', d);
  writeln(i / 2, ' ', 7 / 2, ' ', 1 / 3, ' ', 1.0 / 3.0, ' ', -2.0 / 3);
  writeln(0.5, ' ', 100.0, ' ', 1e10, ' ', 0.1, ' ', 12345678.9, ' ', 1e20, ' ', -1.5);
  writeln(i * 1.5, ' ', i + 0.1, ' ', x + 1.5, ' ', x * x * x, ' ', maxint / 2);
  x := i;
  writeln(x, ' ', -x, ' ', +x);
  big := 9007199254740993;
  x := big;
  writeln(x);
  writeln(x > y, ' ', y < 0.34, ' ', i = 7.0, ' ', y <> 1 / 3, ' ', 0.1 + 0.2 = 0.3);
  x := 0.1;
  y := 0.2;
  writeln(x + y = 0.3, ' ', x + y > 0.3, ' ', x + y);
  x := -0.0;
  writeln(x, ' ', x:0:2);
  x := 1e300;
  writeln(x * 1e-300, ' ', x / 1e300);
  y := 1e-300;
  writeln(y * y);
  if x >= i then
    writeln('big')
  else
    writeln('small');
  while y < 1 do
    y := y * 1e100;
  writeln(y);
end.
