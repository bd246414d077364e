{ abs, sqr and odd within integer's range. }
program abs_sqr_odd;
var x: integer;
begin
  x := -7;
  writeln(abs(x), ' ', sqr(x), ' ', odd(x), ' ', abs(-x), ' ', sqr(-x));
  writeln(abs(0), ' ', sqr(0), ' ', odd(0));
  x := 46340;
  writeln(sqr(x));
  x := -2147483647;
  writeln(abs(x));
  writeln(sqr(abs(-3) + 1) - abs(sqr(2) - 10));
  if odd(sqr(3)) then writeln('odd square');
end.
