{ Reading into a cell outside the array: 201 on the read's line. }
program err_read_index;
var a: array[1..3] of integer;
  i: integer;
begin
  for i := 1 to 4 do
  begin
    read(a[i]);
    writeln(a[i] * 2)
  end
end.
