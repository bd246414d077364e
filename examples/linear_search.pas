{ Linear search: look at the cells one by one until the wanted
  value is found or the array ends. }
program linear_search;
const
  n = 10;
var
  a: array[1..n] of integer;
  i, x: integer;
  found: boolean;
begin
  randomize;
  for i := 1 to n do
  begin
    a[i] := random(20);
    write(a[i]:3);
  end;
  writeln;
  x := random(20);                  { the value we look for }
  writeln('Looking for ', x);
  found := false;
  i := 1;
  while (i <= n) and not found do
    if a[i] = x then
      found := true
    else
      i := i + 1;
  if found then
    writeln('Found at position ', i)
  else
    writeln('Not found');
end.
