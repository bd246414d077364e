{ compile error: 8:4 -- the begin of the loop has no end: its end takes the program's, and the "." comes too early. }
program compile_missing_end;
var i: integer;
begin
  for i := 1 to 3 do
  begin
    writeln(i);
end.
