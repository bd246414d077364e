program st4;
var a: array[1..3] of string; i: integer; s: string; c: char;
function count(c: char): integer;
var i, n: integer;
begin
  n := 0;
  for i := 1 to length(s) do if s[i] = c then n := n + 1;
  count := n;
end;
begin
  a[1] := 'pear'; a[2] := 'apple'; a[3] := 'fig';
  for i := 1 to 3 do if a[i] < a[1] then writeln(a[i], ' < ', a[1]);
  s := '';
  for i := 1 to 3 do s := s + copy(a[i], 1, 1);
  writeln(s, ' ', a[2] = 'apple', ' ', 'b' > 'a', ' ', 'ab' + 'c');
  s := 'banana'; writeln(count('a'), count('n'), copy(s, 0, 3), copy(s, 5, 10), '|', copy(s, 9, 1), '|');
  c := 'x'; s := c; s := s + c + c; writeln(s, length(s), s[0] = chr(3));
  i := 300; writeln(s[i]);
end.
