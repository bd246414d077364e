{ Reversing an array in place: swap the first and the last cell,
  then the second and the one before last, up to the middle. }
program reverse_array;
const
  n = 9;
var
  a: array[1..n] of integer;
  i, temp: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(10);
  for i := 1 to n do
    write(a[i]:3);
  writeln;
  for i := 1 to n div 2 do
  begin
    temp := a[i];                   { a[i] and its mirror cell }
    a[i] := a[n + 1 - i];
    a[n + 1 - i] := temp;
  end;
  for i := 1 to n do
    write(a[i]:3);
  writeln;
end.
