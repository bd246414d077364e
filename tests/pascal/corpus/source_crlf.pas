{ Saved on Windows: every line ends with a carriage return and a line feed. }
program source_crlf;
var i: integer;
begin
  for i := 1 to 3 do
    write(i);
  writeln;
  writeln('Привет');
  i := i div (i - 3);
end.
