{ The largest value of an array and where it is: remember the
  position of the largest value seen so far. }
program max_position;
const
  n = 10;
var
  a: array[1..n] of integer;
  i, pos: integer;
begin
  randomize;
  for i := 1 to n do
  begin
    a[i] := random(100) - 50;       { from -50 to 49 }
    write(a[i]:4);
  end;
  writeln;
  pos := 1;                         { the first cell is the largest so far }
  for i := 2 to n do
    if a[i] > a[pos] then
      pos := i;
  writeln('Maximum ', a[pos], ' at ', pos);
end.
