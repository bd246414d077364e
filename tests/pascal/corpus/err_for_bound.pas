{ A for loop's limit outside integer: 201 on the for line. }
program err_for_bound;
var a, b, i, s: integer;
begin
  a := 100000; b := 100000;
  s := 0;
  writeln('start');
  for i := a * b - 10 to a * b do
    s := s + 1;
  writeln(s);
end.
