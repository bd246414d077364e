{ refused: 3:1 -- goto and its labels. }
program refused_goto;
label 10;
var i: integer;
begin
  i := 0;
10:
  i := i + 1;
  if i < 3 then goto 10;
  writeln(i);
end.
