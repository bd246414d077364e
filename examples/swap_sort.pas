{ A procedure with var parameters: swap(a, b) gets the caller's
  variables themselves, not copies of their values, so exchanging
  a and b inside it exchanges the caller's variables.
  The sort below uses it to put a short array in order: each cell in
  turn is compared with every cell after it and gets the smaller. }
program swap_sort;
const
  n = 5;
var
  m: array[1..n] of integer;
  i, j: integer;

procedure swap(var a, b: integer);
var
  temp: integer;
begin
  temp := a;
  a := b;
  b := temp;
end;

begin
  m[1] := 4;
  m[2] := 1;
  m[3] := 5;
  m[4] := 3;
  m[5] := 2;
  for i := 1 to n - 1 do
    for j := i + 1 to n do
      if m[j] < m[i] then
        swap(m[i], m[j]);           { m[i] and m[j] themselves change }
  for i := 1 to n do
    write(m[i]:3);
  writeln;
end.
