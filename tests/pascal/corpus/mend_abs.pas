{ stops: 7
  abs of the smallest integer wraps in Free Pascal; the tracer stops with the overflow error. }
program mend_abs;
var a: integer;
begin
  a := -2147483647 - 1;
  writeln(abs(a));
end.
