program ch2;
const star = '*';
var s: array[1..5] of char; c: char; i, n: integer;
function next(c: char): char;
begin
  if c = 'z' then next := 'a' else next := succ(c);
end;
procedure shout(var c: char);
begin
  c := upcase(c);
end;
begin
  for i := 1 to 5 do s[i] := chr(ord('v') + i);
  for i := 1 to 5 do write(s[i]);
  writeln;
  for i := 1 to 5 do s[i] := next(s[i]);
  for i := 1 to 5 do write(s[i]:3);
  writeln;
  shout(s[2]);
  writeln(s[2], star, #65, ord(s[2]), ' ', s[2] < s[3], ' ', 'a' <> 'b');
  n := 0;
  for c := 'a' to 'f' do
    case c of
      'a', 'e': n := n + 1;
      'b'..'d': n := n + 10;
    else n := n + 100
    end;
  writeln(n, ' ', c);
  c := 'x'; inc(c); writeln(c); inc(c, 2); writeln(c, pred(c));
  c := #255; inc(c);
end.
