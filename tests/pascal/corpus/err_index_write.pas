{ Storing into a cell past the end of the array: 201. }
program err_index_write;
var a: array[1..5] of integer;
  i: integer;
begin
  for i := 1 to 5 do a[i] := i;
  write('filled ');
  i := 6;
  a[i] := 3;
  writeln('never');
end.
