{ random(0) is 0, and it is a call like any other: it takes the next of the values given to
  the tracer with --random (Free Pascal's random(0) also advances its generator). }
program random_zero;
var n, a, b, c: integer;
begin
  n := 0;
  a := random(5);
  b := random(n);
  c := random(5);
  writeln(a, ' ', b, ' ', c, ' ', random(5));
end.
