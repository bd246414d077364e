{ Random values: the same on both sides only when the driver scripts them. }
program random_fill;
var a: array[1..10] of integer;
  i: integer;
begin
  randomize;
  for i := 1 to 10 do a[i] := random(100) - 50;
  for i := 1 to 10 do write(a[i]:4);
  writeln;
end.
