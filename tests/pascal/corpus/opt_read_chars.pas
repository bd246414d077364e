{ optional: read of a character takes the next one, blanks and line ends too (a line end
  reads as #10); readln drops the rest of the line; at the end of the input, #26. }
program opt_read_chars;
var c: char;
  n: integer;
begin
  read(c);
  writeln(ord(c));
  read(c);
  writeln('[', c, '] ', ord(c));
  read(n, c);
  writeln(n, ' [', c, '] ', ord(c));
  read(c);
  writeln(ord(c));
  readln(c);
  writeln(ord(c));
  readln(c);
  writeln(ord(c));
  read(c);
  writeln(ord(c));
  read(c);
  writeln(ord(c));
end.
