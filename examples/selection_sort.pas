{ Selection sort. On each pass the smallest of the unsorted
  cells is found and swapped to the front of them. }
program selection_sort;
const
  n = 8;
var
  a: array[1..n] of integer;
  i, j, min, temp: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(90) + 10;        { numbers from 10 to 99 }
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  for i := 1 to n - 1 do
  begin
    min := i;                       { where the smallest is so far }
    for j := i + 1 to n do
      if a[j] < a[min] then
        min := j;
    temp := a[i];                   { swap it to place i }
    a[i] := a[min];
    a[min] := temp;
  end;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
