{ compile error: 6:3 -- the ';' after "x := 5" is missing: the next statement comes first. }
program compile_missing_semicolon;
var x: integer;
begin
  x := 5
  x := x + 1;
  writeln(x);
end.
