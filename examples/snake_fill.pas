{ A two-dimensional array: a[i, j] is the cell in row i and column j.
  It is filled with 1, 2, 3, ... like a snake: the odd rows from left
  to right, the even rows back from right to left. Then it is written
  out row by row. }
program snake_fill;
const
  rows = 2;
  cols = 5;
var
  a: array[1..rows, 1..cols] of integer;
  i, j, k: integer;
begin
  k := 0;
  for i := 1 to rows do
    for j := 1 to cols do
    begin
      k := k + 1;
      if odd(i) then
        a[i, j] := k                { left to right }
      else
        a[i, cols + 1 - j] := k;    { right to left }
    end;
  for i := 1 to rows do
  begin
    for j := 1 to cols do
      write(a[i, j]:3);
    writeln;                        { the end of row i }
  end;
end.
