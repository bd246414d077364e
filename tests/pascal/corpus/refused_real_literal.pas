{ refused: 5:15 -- a real number where integers are expected. }
program refused_real_literal;
var x: integer;
begin
  writeln(3 + 0.5);
  x := 1;
  writeln(x);
end.
