{ exact: the output does not depend on the values drawn, only on their range. }
program random_range;
var i, x, bad: integer;
  seen: array[0..3] of boolean;
begin
  randomize;
  bad := 0;
  for i := 1 to 200 do
  begin
    x := random(4);
    if (x < 0) or (x > 3) then bad := bad + 1
    else seen[x] := true;
  end;
  writeln('out of range: ', bad);
  x := random(1);
  writeln('random(1) = ', x);
  writeln(seen[0] and seen[1] and seen[2] and seen[3]);
end.
