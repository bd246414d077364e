{ Many lines of output: nothing may be lost or reordered. }
program long_output;
var i, j: integer;
begin
  for i := 1 to 300 do
  begin
    for j := 1 to 20 do
      write((i * j) mod 10);
    writeln(i:6)
  end
end.
