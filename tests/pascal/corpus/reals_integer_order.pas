{ An integer beside a real is computed (and converted) before the other side, even when that calls a function: n + f(n) reads n first. }
program reals_integer_order;
var x, y: real; n: integer;
function f(k: real): real;
begin
  n := n + 10;
  f := k;
end;
begin
  n := 3; y := n + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + n; writeln(y:0:1, ' ', n);
  n := 3; y := n + 1 + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + n + 1; writeln(y:0:1, ' ', n);
  n := 3; y := n * 2 + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + n * 2; writeln(y:0:1, ' ', n);
  n := 3; y := abs(n) + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + abs(n); writeln(y:0:1, ' ', n);
  n := 3; y := sqr(n) + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + sqr(n); writeln(y:0:1, ' ', n);
  n := 3; y := trunc(x) + n + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + trunc(x) + n; writeln(y:0:1, ' ', n);
  n := 3; y := -n + f(0); writeln(y:0:1, ' ', n);
  n := 3; y := f(0) + -n; writeln(y:0:1, ' ', n);
end.
