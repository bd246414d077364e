{ At the end of the input a number reads as 0, without an error. }
program read_eof;
var a, b, c: integer;
begin
  readln(a);
  read(b, c);
  writeln(a, ' ', b, ' ', c);
  readln(a);
  writeln(a);
  read(a);
  writeln(a);
end.
