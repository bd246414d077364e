{ optional: char and string variables, their comparison and writing. }
program opt_char_string;
var c: char;
  s: string;
begin
  c := 'A';
  s := 'Hello';
  writeln(c, ' ', s, ' ', length(s));
  s := s + ', ' + 'world';
  writeln(s);
  writeln(s[1], s[length(s)]);
  if c < 'B' then writeln('before B');
  c := chr(ord(c) + 2);
  writeln(c, ord(c):4);
  writeln(s:15, '|', c:3, '|');
end.
