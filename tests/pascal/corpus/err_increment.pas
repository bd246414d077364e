{ Counting past the largest integer: 201 on the store, after the output so far. }
program err_increment;
var i: integer;
begin
  i := 2147483640;
  while true do
  begin
    i := i + 1;
    write(i mod 10)
  end
end.
