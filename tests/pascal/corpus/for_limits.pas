{ for loops that end at integer's limits: the counter never steps past them. }
program for_limits;
var i, n: integer;
begin
  n := 0;
  for i := 2147483645 to 2147483647 do
  begin
    write(i mod 10);
    n := n + 1
  end;
  writeln(' ', i, ' ', n);
  for i := -2147483646 downto -2147483647 - 1 do
    write(i mod 10);
  writeln(' ', i);
end.
