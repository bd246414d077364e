{ optional: a division by zero inside a function: the error's line is inside the function. }
program opt_function_error;
var i: integer;

function share(total, people: integer): integer;
begin
  share := total div people
end;

begin
  for i := 3 downto 0 do
    writeln(share(12, i));
end.
