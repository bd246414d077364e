{ Reading an array, several numbers to a line, then finding the largest. }
program read_array;
const n = 6;
var a: array[1..n] of integer;
  i, m: integer;
begin
  for i := 1 to n do read(a[i]);
  m := a[1];
  for i := 2 to n do
    if a[i] > m then m := a[i];
  writeln('max = ', m);
end.
