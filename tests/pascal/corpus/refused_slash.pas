{ refused: 6:13 -- '/' divides real numbers; the course's integers use div. }
program refused_slash;
var a: integer;
begin
  a := 7;
  writeln(a / 2);
end.
