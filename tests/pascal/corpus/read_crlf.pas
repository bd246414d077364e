{ Input typed on Windows, with a carriage return before each line end. }
program read_crlf;
var a, b, c: integer;
begin
  readln(a);
  read(b, c);
  writeln(a, ' ', b, ' ', c);
  readln;
  readln(a);
  writeln(a);
end.
