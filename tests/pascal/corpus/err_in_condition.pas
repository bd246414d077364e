{ An error inside a loop's condition stops on the condition's line. }
program err_in_condition;
var a: array[1..4] of integer;
  i: integer;
begin
  for i := 1 to 4 do a[i] := 1;
  i := 1;
  while a[i] = 1 do
    i := i + 1;
  writeln(i);
end.
