{ if/then/else, nested, and the else belonging to the nearest if. }
program if_else;
var a, b: integer;
begin
  for a := 0 to 3 do
  begin
    b := a mod 2;
    if a > 1 then
      if b = 0 then writeln(a, ' even, big')
      else writeln(a, ' odd, big')
    else
      writeln(a, ' small');
    if a = 0 then
    else writeln('not zero');
    if (a = 1) or (a = 3) then
    begin
      write('one or three');
      writeln
    end
  end
end.
