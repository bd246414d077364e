{ optional: a two-dimensional array, a multiplication table; an index outside the second dimension stops with 201. }
program opt_array2d;
var t: array[1..4, 0..3] of integer;
  i, j: integer;
begin
  for i := 1 to 4 do
    for j := 0 to 3 do
      t[i, j] := i * j;
  for i := 1 to 4 do
  begin
    for j := 0 to 3 do write(t[i][j]:4);
    writeln
  end;
  j := 4;
  writeln(t[2, j]);
end.
