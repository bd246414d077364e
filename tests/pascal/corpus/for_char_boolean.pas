{ for loops over characters and booleans; inc and dec of a character. }
program for_char_boolean;
var c, d: char;
    p, q: boolean;
    n: integer;
begin
  for c := 'a' to 'f' do
    write(c);
  writeln;
  for c := 'Z' downto 'U' do
    write(c, ' ');
  writeln(c);
  n := 0;
  for c := 'x' to 'w' do
    n := n + 1;
  writeln(n, ' ', c);
  writeln('p     q     p and q  p or q');
  for p := false to true do
    for q := false to true do
      writeln(p:5, ' ', q:5, ' ', (p and q):8, ' ', (p or q):6);
  writeln(p, ' ', q);
  for p := true downto false do
    write(ord(p));
  writeln;
  d := 'a';
  inc(d);
  inc(d, 3);
  write(d);
  dec(d);
  dec(d, 2);
  writeln(d);
  d := #250;
  inc(d, 5);
  writeln(ord(d));
end.
