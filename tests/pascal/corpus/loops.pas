{ while, repeat and for; what a for loop leaves in its counter; empty ranges. }
program loops;
var i, j, s: integer;
begin
  s := 0; i := 1;
  while i <= 10 do
  begin
    s := s + i;
    i := i + 1
  end;
  writeln(s, ' ', i);
  i := 10;
  while i < 5 do i := i + 1;
  writeln(i);
  repeat
    i := i - 3;
    write(i, ' ')
  until i < 0;
  writeln;
  repeat i := i + 1 until true;
  writeln(i);
  for i := 1 to 5 do write(i);
  writeln(' after: ', i);
  for i := 5 downto 1 do write(i);
  writeln(' after: ', i);
  j := 0;
  for i := 3 to 2 do j := j + 1;
  for i := 2 downto 3 do j := j + 1;
  writeln(j);
  s := 0;
  for i := 1 to 4 do
    for j := i to 4 do
      s := s + 1;
  writeln(s, ' ', i, ' ', j);
  j := 3;
  for i := 1 to j do
  begin
    j := 10;
    write(i)
  end;
  writeln;
  for i := -2 to 2 do write(i:3);
  writeln;
end.
