{ Insertion sort. The cells to the left of i are already sorted;
  the value of a[i] is moved left past every larger value. }
program insertion_sort;
const
  n = 8;
var
  a: array[1..n] of integer;
  i, j, x: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(90) + 10;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  for i := 2 to n do
  begin
    x := a[i];                      { the value to insert }
    j := i - 1;
    while (j >= 1) and (a[j] > x) do
    begin
      a[j + 1] := a[j];             { shift a larger value right }
      j := j - 1;
    end;
    a[j + 1] := x;                  { the gap is x's place }
  end;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
