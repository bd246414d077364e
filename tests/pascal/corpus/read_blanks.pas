{ read skips blanks, tabs and line ends before a number; readln then drops the rest of the line. }
program read_blanks;
var a, b, c: integer;
begin
  read(a, b);
  writeln(a, ' ', b);
  readln(c);
  writeln(c);
  readln(a);
  writeln(a);
  read(b);
  read(c);
  writeln(b, ' ', c);
  readln;
  readln(a, b);
  writeln(a, ' ', b);
end.
