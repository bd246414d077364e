{ refused: 9:3 -- refused before the run: nothing is written, although the first lines could run. }
program refused_late;
var i: integer;
begin
  writeln('first');
  for i := 1 to 3 do
    writeln(i);
  writeln('then');
  halt(1);
end.
