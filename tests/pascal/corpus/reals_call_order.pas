{ Which side of a real operation Free Pascal computes first, seen through a function that
  changes x: the heavier side, the left when both weigh the same, the left when it is sqrt,
  abs or sqr of a variable. sin, cos, arctan and ln weigh little; exp, int, frac, trunc, round
  and a negation weigh as calls. }
program reals_call_order;
var x, y: real;
  n: integer;
function f(k: real): real;
begin
  write('f', k:0:1, ' ');
  x := x + 10;
  n := n + 1;
  f := k;
end;
begin
  x := 81; n := 3; y := sin(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := cos(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := arctan(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := exp(x / 100) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := ln(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := sqrt(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := sqrt(x + 1) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := int(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := int(x + 1) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := frac(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := abs(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := abs(x + 1) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := sqr(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := sqr(x + 1) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := sqr(x) * 2 + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := x + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := x + 1 + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := -x + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := trunc(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := round(x) + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := pi * x + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := x * x + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := 1 / x + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 81; n := 3; y := n / 2 + f(0); writeln(y:0:6, ' ', x:0:1);
  x := 1;
  y := f(1) + f(2); writeln(y:0:1);
  y := x - f(x) * 2; writeln(y:0:1);
  if x < f(x) then writeln('lt') else writeln('ge');
  y := (x + 1) * (x + f(2)); writeln(y:0:1);
  y := n + f(n); writeln(y:0:1);
  y := x / 2 + x * f(1); writeln(y:0:1);
  writeln(x:0:1, ' ', f(1):0:1, ' ', x:0:1);
end.
