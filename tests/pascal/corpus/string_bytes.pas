{ A short string keeps the bytes past its length; s[0] is its length. }
var s, t: string; i: integer;
begin
  s := 'hello world'; s := 'ab'; t := s;
  writeln(ord(s[5]), ' ', ord(t[5]), ' ', length(t));
  s[6] := 'Z'; writeln(s, ' ', length(s));
  s[0] := #8; writeln(s, '|');
  s := s + '!'; writeln(s, '|', length(s));
  s := 'xy'; s[0] := #3; writeln(ord(s[3]), '|', s, '|');
  readln(s); s := 'q'; s[0] := #4; writeln(s, '|');
  for i := 1 to 7 do write(ord(s[i]), ' '); writeln;
end.
