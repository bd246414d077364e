{ compile error: 6:7 -- the loop's counter is assigned inside the loop. }
program compile_for_counter;
var i: integer;
begin
  for i := 1 to 3 do
    i := i + 1;
  writeln(i);
end.
