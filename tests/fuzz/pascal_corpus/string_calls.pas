program st5;
var g: string; n: integer;
function grow: integer;
begin
  g := g + '!';
  grow := length(g);
end;
begin
  g := 'ab';
  writeln(g + 'x', grow, g);
  n := length(g) + grow;
  writeln(n, ' ', g);
  if g < 'ab!!!' then writeln('less');
end.
