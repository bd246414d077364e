{ optional: strings (Free Pascal's short string, at most 255 characters): joining, comparing, length, copy, pos, s[i], widths. }
program opt_strings;
var s, t: string;
  i, n: integer;
  c: char;
begin
  s := '';
  for i := 1 to 300 do s := s + chr(ord('a') + i mod 26);
  writeln(length(s));
  t := 'Hello';
  writeln(t + ', ' + 'мир', ' ', length('мир'));
  writeln(t < 'World', ' ', t = 'Hello', ' ', 'abc' < 'abd', ' ', 'ab' < 'abc', ' ', '' < 'a');
  writeln(copy(t, 2, 3), '|', copy(t, 4, 100), '|', copy(t, 0, 2), '|', pos('l', t), ' ', pos('z', t));
  writeln(t:8, '|', t:2, '|');
  t[1] := 'J';
  writeln(t, ' ', t[5]);
  c := t[2];
  writeln(c, ' ', upcase(c));
  n := 0;
  for i := 1 to length(t) do
    if t[i] = 'l' then n := n + 1;
  writeln(n);
  s := t + c;
  writeln(s, length(s));
  writeln(s);
  writeln(t[6]);
end.
