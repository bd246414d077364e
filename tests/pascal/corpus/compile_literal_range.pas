{ compile error: 5:8 -- a literal beyond integer's range stored into an integer. }
program compile_literal_range;
var x: integer;
begin
  x := 3000000000;
  writeln(x);
end.
