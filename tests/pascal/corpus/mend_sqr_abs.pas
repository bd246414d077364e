{ stops: 9
  Free Pascal's sqr of an integer variable wraps silently (sqr(46341) is negative);
  the tracer stops with the overflow error there instead. }
program mend_sqr_abs;
var a: integer;
begin
  a := 46341;
  writeln(sqr(a - 1));
  writeln(sqr(a));
end.
