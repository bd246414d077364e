{ compile error: 7:3 -- a ';' before else. }
program compile_if_semicolon;
var x: integer;
begin
  x := 5;
  if x > 3 then writeln('big');
  else writeln('small');
end.
