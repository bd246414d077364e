{ optional: reading a line into a string. }
program opt_read_char;
var s: string;
  n: integer;
begin
  readln(s);
  readln(n);
  writeln('[', s, '] ', n);
end.
