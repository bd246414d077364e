{ A set of a subrange drops the elements outside it; an element past 255 is error 201. }
program t02_set_outside_range;
var d: set of 0..9; i, k: integer;
begin
  i := 12;
  d := [i, 3];
  writeln(i in d, ' ', 3 in d);
  for k := 0 to 15 do
    if k in d then
      write(k, ' ');
  writeln;
  i := 300;
  d := [i];
  writeln('not reached');
end.
